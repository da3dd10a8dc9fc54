# Prints every file that the compilations of a CMake build tree read, for
# whichever generator made it: Ninja keeps them in its log of dependencies,
# the Makefile generators in the compiler's ".d" files beside the objects.
# Usage: cmake -DBUILD_DIR=<build tree> -P list_dependencies.cmake
if(NOT BUILD_DIR)
  message(FATAL_ERROR "BUILD_DIR is not set")
endif()
load_cache("${BUILD_DIR}" READ_WITH_PREFIX build_ CMAKE_GENERATOR CMAKE_MAKE_PROGRAM)
if(build_CMAKE_GENERATOR MATCHES "Ninja")
  execute_process(COMMAND "${build_CMAKE_MAKE_PROGRAM}" -C "${BUILD_DIR}" -t deps RESULT_VARIABLE listed)
  if(NOT listed EQUAL 0)
    message(FATAL_ERROR "${build_CMAKE_MAKE_PROGRAM} -t deps failed in ${BUILD_DIR}")
  endif()
  return()
endif()
file(GLOB_RECURSE dependency_files "${BUILD_DIR}/*.o.d" "${BUILD_DIR}/*.obj.d")
if(NOT dependency_files)
  message(FATAL_ERROR "no dependency file in ${BUILD_DIR}")
endif()
foreach(dependency_file IN LISTS dependency_files)
  file(READ "${dependency_file}" dependencies)
  message("${dependencies}")
endforeach()
