# Refuses an include that runs up the layers, and a Qt header outside the Qt front.
# Usage: cmake -DROOT=<source tree> -P check_layers.cmake
# The layers, bottom first; a folder may include its own layer and those below it. The framework's
# windows and its bridge are one layer (each finds the other through tables).
set(layers
  "platform/cocoa"
  "framework/core"
  "gamedata"
  "framework/ui|framework/bridge"
  "editor"
  "ruleseditor"
  "platform/qt"
  "sampledata")

if(NOT ROOT)
  message(FATAL_ERROR "check_layers: ROOT is not set")
endif()

# rank_of(<path relative to ROOT> <out>): the layer's index, or -1 for a path in no layer.
function(rank_of path out)
  set(rank -1)
  set(i 0)
  foreach(layer IN LISTS layers)
    string(REPLACE "|" ";" folders "${layer}")
    foreach(folder IN LISTS folders)
      string(LENGTH "${folder}/" n)
      string(SUBSTRING "${path}" 0 ${n} head)
      if(head STREQUAL "${folder}/")
        set(rank ${i})
      endif()
    endforeach()
    math(EXPR i "${i} + 1")
  endforeach()
  set(${out} ${rank} PARENT_SCOPE)
endfunction()

set(faults "")
set(checked 0)
foreach(layer IN LISTS layers)
  string(REPLACE "|" ";" folders "${layer}")
  foreach(folder IN LISTS folders)
    file(GLOB_RECURSE sources RELATIVE "${ROOT}" "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
    foreach(source IN LISTS sources)
      rank_of("${source}" own)
      file(STRINGS "${ROOT}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
      foreach(line IN LISTS includes)
        math(EXPR checked "${checked} + 1")
        if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
          rank_of("${CMAKE_MATCH_1}" theirs)
          if(theirs GREATER own)
            string(APPEND faults "  ${source} includes ${CMAKE_MATCH_1}, a layer above it\n")
          endif()
        elseif(line MATCHES "#[ \t]*include[ \t]*<(Q[A-Za-z]*(/[^>]*)?)>")
          set(header "${CMAKE_MATCH_1}")
          if(NOT source MATCHES "^platform/qt/")
            string(APPEND faults "  ${source} includes the Qt header <${header}> outside platform/qt\n")
          endif()
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()

if(checked EQUAL 0)
  message(FATAL_ERROR "check_layers: no include found under ${ROOT}")
endif()
if(faults)
  message(FATAL_ERROR "Includes against the layer order (bottom first: ${layers}):\n${faults}")
endif()
message(STATUS "check_layers: ${checked} includes in layer order")
