# orv3_library(<target> <folder> [EXCLUDE file...])
# A library made of every C++ source in <folder> (new files are picked up on the next build).
function(orv3_library target folder)
  cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       "${PROJECT_SOURCE_DIR}/${folder}/*.cpp" "${PROJECT_SOURCE_DIR}/${folder}/*.h")
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "/${folder}/${ex}$")
  endforeach()
  # A folder that holds no source yet still gives a (empty) library, so links stay fixed.
  set(stub "${CMAKE_BINARY_DIR}/stubs/${target}_stub.cpp")
  if(NOT EXISTS "${stub}")
    file(WRITE "${stub}" "// empty translation unit\n")
  endif()
  add_library(${target} STATIC ${srcs} ${stub})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
endfunction()

# orv3_test(<name> <folder> <libraries...>)
# One GoogleTest program per test folder, every source of the folder in it.
function(orv3_test name folder)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE test_support ${ARGN})
  # Test files are most of a build's compile time, and most of that is GoogleTest's headers.
  target_precompile_headers(${name} PRIVATE <gtest/gtest.h> <gmock/gmock.h> <filesystem> <string> <vector>)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
                       WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
                       PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
