# The layer rule in one place. A layer is a folder of the tree built as one target; it declares the
# layers it may use, and the build holds it to that: the target links exactly those, and sees only
# its own include root and theirs. A root is a folder of the build holding one link, named by the
# layer's include path (src/platform/core is "platform/core"), so an include that names a layer
# not declared finds no file and the build stops there. Every declaration also goes into the table
# the structure test reads (<build>/layers.txt), which checks the same rule file by file.
#
#   glossring_layer(<target> [EXECUTABLE]
#     SOURCES <files>...
#     [USES <layer targets>...]          layers below this one, linked publicly
#     [LIBS <libraries>...]              outside libraries in this layer's interface
#     [PRIVATE_LIBS <libraries>...])     outside libraries only its sources use
#
# The layer's folder is the folder of the CMakeLists.txt that declares it. An executable is a top
# layer: nothing includes it, so it gets no root.

set_property(GLOBAL PROPERTY GLOSSRING_LAYERS "")

function(glossring_layer target)
  cmake_parse_arguments(ARG "EXECUTABLE" "" "SOURCES;USES;LIBS;PRIVATE_LIBS" ${ARGN})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  if(ARG_EXECUTABLE)
    add_executable(${target} ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE ${ARG_USES} ${ARG_LIBS} ${ARG_PRIVATE_LIBS})
  else()
    add_library(${target} ${ARG_SOURCES})
    string(REGEX REPLACE "^src/" "" include_path ${folder})
    set(root ${PROJECT_BINARY_DIR}/include-roots/${target})
    get_filename_component(link_parent ${root}/${include_path} DIRECTORY)
    file(MAKE_DIRECTORY ${link_parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${include_path} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
    target_link_libraries(${target} PUBLIC ${ARG_USES} ${ARG_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
  endif()
  set_target_properties(${target} PROPERTIES GLOSSRING_LAYER_FOLDER ${folder} GLOSSRING_LAYER_USES "${ARG_USES}")
  set_property(GLOBAL APPEND PROPERTY GLOSSRING_LAYERS ${target})
endfunction()

# Declares a layer this configuration does not build (the browser build's, on the desktop): it is
# only an entry of the table, so the structure test holds its files to the same rule everywhere.
function(glossring_layer_elsewhere target)
  cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  add_library(${target} INTERFACE)
  set_target_properties(${target} PROPERTIES GLOSSRING_LAYER_FOLDER ${folder} GLOSSRING_LAYER_USES "${ARG_USES}")
  set_property(GLOBAL APPEND PROPERTY GLOSSRING_LAYERS ${target})
endfunction()

# Adds the layers a declared layer may also use (a part built only when its libraries are there).
function(glossring_layer_uses target)
  target_link_libraries(${target} PUBLIC ${ARGN})
  get_target_property(uses ${target} GLOSSRING_LAYER_USES)
  list(APPEND uses ${ARGN})
  set_target_properties(${target} PROPERTIES GLOSSRING_LAYER_USES "${uses}")
endfunction()

# Writes the table once every layer is declared: one line a layer, "<folder>: <folders it uses>".
function(glossring_write_layer_table file)
  get_property(layers GLOBAL PROPERTY GLOSSRING_LAYERS)
  set(table "")
  foreach(layer IN LISTS layers)
    get_target_property(folder ${layer} GLOSSRING_LAYER_FOLDER)
    get_target_property(uses ${layer} GLOSSRING_LAYER_USES)
    set(line "${folder}:")
    foreach(used IN LISTS uses)
      if(NOT TARGET ${used})
        message(FATAL_ERROR "layer ${layer} uses ${used}, which is not a target")
      endif()
      get_target_property(used_folder ${used} GLOSSRING_LAYER_FOLDER)
      if(NOT used_folder)
        message(FATAL_ERROR "layer ${layer} uses ${used}, which is not declared as a layer")
      endif()
      string(APPEND line " ${used_folder}")
    endforeach()
    string(APPEND table "${line}\n")
  endforeach()
  file(WRITE ${file} "${table}")
endfunction()
