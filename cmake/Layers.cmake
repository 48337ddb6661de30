# plinkwood_layer(<name> <folder> [USES <layer>...] [LIBRARIES <target>...] [EXCEPT <regex>])
#
# Compiles the sources under <folder> as the object library <name>. A layer's include path holds links to its own
# folder and to those of the layers it uses, and nothing else, so an include from any other layer fails the build.
# Headers are included by their path from the folder that calls this function, as in "runtime/Clip.h".
function(plinkwood_layer name folder)
  cmake_parse_arguments(LAYER "" "EXCEPT" "USES;LIBRARIES" ${ARGN})

  set(root ${CMAKE_BINARY_DIR}/layers/${name})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)

  # For scripts/check-layers.sh, which looks for calls that the include paths cannot see.
  file(WRITE ${CMAKE_BINARY_DIR}/layers/${name}.uses "${LAYER_USES}\n")

  list(TRANSFORM LAYER_USES APPEND _headers)
  add_library(${name}_headers INTERFACE)
  target_include_directories(${name}_headers INTERFACE ${root})
  target_link_libraries(${name}_headers INTERFACE ${LAYER_USES})

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(LAYER_EXCEPT)
    list(FILTER sources EXCLUDE REGEX ${LAYER_EXCEPT})
  endif()
  if(sources)
    add_library(${name} OBJECT ${sources})
    target_link_libraries(${name} PUBLIC ${name}_headers PRIVATE ${LAYER_LIBRARIES})
    set_property(DIRECTORY APPEND PROPERTY PLINKWOOD_LAYERS ${name})
    file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/layers/${name}.objects CONTENT "$<JOIN:$<TARGET_OBJECTS:${name}>,\n>\n")
  endif()
endfunction()

# plinkwood_outside_layers(<target>) names the objects of <target> that belong to no layer, such as a program's main
# source, so that scripts/check-layers.sh can fail a layer that calls into them.
function(plinkwood_outside_layers target)
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/layers/${target}.outside CONTENT "$<JOIN:$<TARGET_OBJECTS:${target}>,\n>\n")
endfunction()
