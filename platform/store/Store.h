// Records: a few named whole numbers under each key, kept from run to run.
#pragma once

#include <map>
#include <string>

namespace pebblewick {

class Store {
 public:
  using Fields = std::map<std::string, int>;

  virtual ~Store() = default;
  /// Empty when there is no such record.
  virtual Fields read(const std::string& key) = 0;
  /// Replaces the record. A failure is not the caller's concern: the child plays on.
  virtual void write(const std::string& key, const Fields& fields) = 0;
};

/// One record of a store. Nothing is held open: every use reads it afresh.
class Record {
 public:
  Record(Store& store, std::string key) : store_(store), key_(std::move(key)) {}

  /// 0 for a field that is absent.
  int get(const std::string& field) const { return store_.read(key_)[field]; }

  /// Writes the field and flushes the record.
  void put(const std::string& field, int value) {
    Store::Fields fields = store_.read(key_);
    fields[field] = value;
    store_.write(key_, fields);
  }

 private:
  Store& store_;
  std::string key_;
};

}  // namespace pebblewick
