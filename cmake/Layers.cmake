# add_layer(<folder> [ON <layer>] [SEALED])
#
# Makes a library of all sources in a folder. Its headers are offered through an include folder that
# holds nothing but a link to it, so including a layer that one does not stand on fails to build.
# A sealed layer offers its headers only to those above it, so one game cannot include another.
function(add_layer name)
  cmake_parse_arguments(layer "SEALED" "ON" "" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${name}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${layer_ON})

  set(headers ${PROJECT_BINARY_DIR}/layers/${name})
  file(MAKE_DIRECTORY ${headers})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${name} ${headers}/${name} SYMBOLIC)
  if(layer_SEALED)
    target_include_directories(${name} INTERFACE ${headers})
  else()
    target_include_directories(${name} PUBLIC ${headers})
  endif()
endfunction()
