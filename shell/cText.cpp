/*
 * Keeps one text field and, from the first addBox on, one plate behind it.
 */
#include "shell/cText.h"

namespace pebblewick {

cText::cText(Scene& scene, const TextFormat& style, Point anchoredAt, std::string_view text)
    : format(style), textF(scene, style, anchoredAt, text), scene_(scene) {
  add(textF);
}

void cText::write(std::string_view text) {
  textF.setFormat(format);
  textF.setText(text);
}

void cText::addBox(Size padding) {
  if (!box) {
    add(box.emplace(scene_, "cBox")).pointing = Pointing::PartOfParent;
    textF.bringToFront();
  }
  // Measured at each call: a later addBox refits the plate, but write alone leaves it at its old
  // size.
  const Rect text = textF.bounds();
  box->setSize({text.width + padding.width, text.height + padding.height});
  box->align(anchor::kCentre, text.centre());
}

}  // namespace pebblewick
