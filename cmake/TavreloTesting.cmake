# tvl_add_test_group(<target>
#     SOURCES <test sources...>
#     [CLASSES <test class names...>]    one ctest entry per QtTest class; found from the
#                                        TVL_TEST_CLASS(...) lines of the sources when omitted
#     [LIBS <libraries...>]
#     [APPLICATION NONE|CORE|GUI])        application object the runner creates (default CORE)
#
# One executable per group keeps the number of links small; each test class
# still shows up as its own ctest entry through the runner's --only option.
# The time each test class may take, as long as the limit CI gives ctest:
# under a full load, classes that start the program many times take over five
# minutes. The sanitized build (scripts/sanitize.sh) runs several times slower
# and raises it.
set(TVL_TEST_TIMEOUT 600 CACHE STRING "Seconds each test class may take")

# The include root and the optimisation of the tests' own code: it needs no
# full optimisation, and -O1 compiles the mapping templates it instantiates in
# about three quarters of the time of -O2.
function(tvl_compile_as_test_code target)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo,Release>:-O1>)
endfunction()

# tvl_add_test_fixture(<target> SOURCES <sources...> LIBS <libraries...>)
#
# A fixture that several test executables share compiles once, as an object
# library that each of them links, instead of again in each executable.
function(tvl_add_test_fixture target)
  cmake_parse_arguments(F "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${target} OBJECT ${F_SOURCES})
  # The fixtures declare no Qt objects: nothing to generate.
  set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  tvl_compile_as_test_code(${target})
  target_link_libraries(${target} PUBLIC Qt6::Test ${F_LIBS})
endfunction()

# tvl_share_precompiled_headers(<owner> HEADERS <headers...> USERS <targets...>)
#
# Executables with the same compile flags parse their heaviest headers once:
# the owner precompiles them and the users load its precompiled header. GCC
# refuses one made with other macros (-Winvalid-pch names the macro). The moc
# files' compiles, empty for tests, go without: loading it costs them more.
function(tvl_share_precompiled_headers owner)
  cmake_parse_arguments(P "" "" "HEADERS;USERS" ${ARGN})
  target_precompile_headers(${owner} PRIVATE ${P_HEADERS})
  foreach(target IN ITEMS ${owner} LISTS P_USERS)
    if(NOT target STREQUAL owner)
      target_precompile_headers(${target} REUSE_FROM ${owner})
    endif()
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
      PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  endforeach()
endfunction()

function(tvl_add_test_group target)
  cmake_parse_arguments(T "" "APPLICATION" "SOURCES;CLASSES;LIBS" ${ARGN})
  if(NOT T_SOURCES)
    return()
  endif()
  if(NOT T_CLASSES)
    foreach(source IN LISTS T_SOURCES)
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
      file(STRINGS ${source} lines REGEX "^TVL_TEST_CLASS\\(")
      foreach(line IN LISTS lines)
        string(REGEX REPLACE "^TVL_TEST_CLASS\\(([A-Za-z0-9_]+)\\).*" "\\1" name "${line}")
        list(APPEND T_CLASSES ${name})
      endforeach()
    endforeach()
  endif()
  if(NOT T_APPLICATION)
    set(T_APPLICATION CORE)
  endif()
  set(app_NONE 0)
  set(app_CORE 1)
  set(app_GUI 2)
  add_executable(${target} ${T_SOURCES}
    ${PROJECT_SOURCE_DIR}/tests/support/test_main.cpp
    ${PROJECT_SOURCE_DIR}/tests/support/debug_capture.cpp)
  tvl_compile_as_test_code(${target})
  target_link_libraries(${target} PRIVATE Qt6::Test ${T_LIBS})
  target_compile_definitions(${target} PRIVATE TVL_TEST_APPLICATION=${app_${T_APPLICATION}})
  # Test sources compile in unity batches: the mapping templates and the
  # headers are costly. Batches of 16 read them half as often as batches of 8:
  # two batches merged into one compile in about a third less time.
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
  foreach(test_class IN LISTS T_CLASSES)
    add_test(NAME ${target}.${test_class} COMMAND ${target} --only ${test_class})
    set_tests_properties(${target}.${test_class} PROPERTIES
      ENVIRONMENT "TZ=UTC;QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8"
      TIMEOUT ${TVL_TEST_TIMEOUT})
  endforeach()
endfunction()
