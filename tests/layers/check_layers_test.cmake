# The layer check refuses an upward include and a Qt header outside the Qt front, naming each,
# and passes a tree that keeps the order (downward and same-layer includes, the framework's two
# folders including each other).
# Usage: cmake -DCHECKER=<check_layers.cmake> -DWORK=<scratch folder> -P check_layers_test.cmake
file(REMOVE_RECURSE "${WORK}")

function(write_tree root)
  file(WRITE "${root}/framework/core/string.h" "#pragma once\n#include <cstdint>\n")
  file(WRITE "${root}/gamedata/tile.h" "#include \"framework/core/string.h\"\n")
  file(WRITE "${root}/framework/ui/wnd.h" "#include \"framework/bridge/tables.h\"\n#include \"gamedata/tile.h\"\n")
  file(WRITE "${root}/framework/bridge/tables.h" "#include \"framework/ui/wnd.h\"\n")
  file(WRITE "${root}/platform/qt/front.cpp" "#include <QWidget>\n#include \"ruleseditor/sheet.h\"\n")
endfunction()

function(run_checker root out_result out_text)
  execute_process(COMMAND "${CMAKE_COMMAND}" -DROOT=${root} -P "${CHECKER}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE text ERROR_VARIABLE text)
  set(${out_result} ${result} PARENT_SCOPE)
  set(${out_text} "${text}" PARENT_SCOPE)
endfunction()

write_tree("${WORK}/good")
run_checker("${WORK}/good" result text)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "a tree in layer order was refused:\n${text}")
endif()

write_tree("${WORK}/bad")
file(APPEND "${WORK}/bad/gamedata/tile.h" "#include \"editor/document/orv3edit_doc.h\"\n")
file(WRITE "${WORK}/bad/editor/view.cpp" "#include <QtGui/QImage>\n")
run_checker("${WORK}/bad" result text)
if(result EQUAL 0)
  message(FATAL_ERROR "an upward include and a Qt header in the editor were let through:\n${text}")
endif()
foreach(expected "gamedata/tile.h includes editor/document/orv3edit_doc.h"
                 "editor/view.cpp includes the Qt header <QtGui/QImage>")
  string(FIND "${text}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the refusal does not name \"${expected}\":\n${text}")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
