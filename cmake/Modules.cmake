# Helpers that keep each folder's CMakeLists.txt to one or two lines.

set(BC_WARNINGS -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)

# bc_library(<name> [DEPS targets...])
# One static library from every .cpp under the calling folder.
function(bc_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  set_property(GLOBAL APPEND PROPERTY BC_LIBRARIES ${name})
  set_property(GLOBAL PROPERTY BC_LIBRARY_DEPS_${name} ${ARG_DEPS})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_compile_options(${name} PRIVATE ${BC_WARNINGS})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    target_compile_definitions(${name} PUBLIC BC_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    target_compile_definitions(${name} INTERFACE BC_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  endif()
endfunction()

# bc_check_library_cycles()
# Fails the configure step, naming the cycle, when the DEPS of the libraries
# made by bc_library lead from one of them back to itself. Dependencies that
# are no such library (system packages) are not followed. Call it once every
# library has been added. Leaves the libraries, each after all it depends on,
# in the global property BC_LIBRARY_ORDER.
function(bc_check_library_cycles)
  get_property(libraries GLOBAL PROPERTY BC_LIBRARIES)
  set_property(GLOBAL PROPERTY BC_LIBRARY_ORDER "")
  foreach(library IN LISTS libraries)
    set_property(GLOBAL PROPERTY BC_LIBRARY_VISIT_${library} "")
  endforeach()
  foreach(library IN LISTS libraries)
    _bc_visit_library(${library} "" "${libraries}")
  endforeach()
endfunction()

# Depth-first walk: a library still "open" when reached again closes a cycle
# along `path`, the chain of open libraries that led here.
function(_bc_visit_library library path libraries)
  get_property(state GLOBAL PROPERTY BC_LIBRARY_VISIT_${library})
  if(state STREQUAL "done")
    return()
  endif()
  if(state STREQUAL "open")
    list(FIND path ${library} start)
    list(SUBLIST path ${start} -1 cycle)
    list(APPEND cycle ${library})
    list(JOIN cycle " -> " chain)
    message(FATAL_ERROR "Library dependency cycle: ${chain}")
  endif()
  set_property(GLOBAL PROPERTY BC_LIBRARY_VISIT_${library} open)
  list(APPEND path ${library})
  get_property(deps GLOBAL PROPERTY BC_LIBRARY_DEPS_${library})
  foreach(dep IN LISTS deps)
    if(dep IN_LIST libraries)
      _bc_visit_library(${dep} "${path}" "${libraries}")
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY BC_LIBRARY_VISIT_${library} done)
  set_property(GLOBAL APPEND PROPERTY BC_LIBRARY_ORDER ${library})
endfunction()

# bc_test(<name> [SHARDS n] [LIBS targets...])
# One GoogleTest program from every *_test.cpp under the calling folder.
# With SHARDS the program is n tests (<name>_0 ...), each running its share
# of the cases, so that long cases run side by side.
function(bc_test name)
  cmake_parse_arguments(ARG "" "SHARDS" "LIBS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  # Subfolders named in EXCLUDE hold test programs of their own.
  foreach(folder ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${folder}/")
  endforeach()
  add_executable(${name} ${sources})
  target_compile_options(${name} PRIVATE ${BC_WARNINGS})
  # The test main first: it needs platform_core, which may be one of the LIBS,
  # and a library named before what needs it would be linked twice.
  target_link_libraries(${name} PRIVATE bc_test_main ${ARG_LIBS} GTest::gmock)
  if(NOT ARG_SHARDS)
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1 WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(${name} PROPERTIES TIMEOUT 900)
    return()
  endif()
  math(EXPR last "${ARG_SHARDS} - 1")
  foreach(shard RANGE ${last})
    add_test(NAME ${name}_${shard} COMMAND ${name} --gtest_brief=1 WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(${name}_${shard} PROPERTIES TIMEOUT 900
                         ENVIRONMENT "GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${shard}")
  endforeach()
endfunction()
