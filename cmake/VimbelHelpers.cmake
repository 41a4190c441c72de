# Shared build settings and helpers for every folder of the project.

set(VIMBEL_WARNINGS -Wall -Wextra)
if(VIMBEL_WERROR)
  list(APPEND VIMBEL_WARNINGS -Werror)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12's optimiser reports false positives of these two inside std::variant
    # and std::string moves; keep them visible as warnings without failing the build.
    list(APPEND VIMBEL_WARNINGS -Wno-error=maybe-uninitialized -Wno-error=restrict)
  endif()
endif()

if(VIMBEL_SANITIZE)
  # float-cast-overflow is named on its own: not every compiler counts a NaN or
  # an out-of-range float turned into an integer as part of "undefined".
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined,float-cast-overflow)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()
# The fuzz targets live in the sanitizer build, so one build serves both; the
# coverage hooks cost the tests little.
if(VIMBEL_FUZZ)
  if(NOT VIMBEL_SANITIZE)
    message(FATAL_ERROR "VIMBEL_FUZZ needs VIMBEL_SANITIZE")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# vimbel_library(NAME SOURCES... [LIBS ...]): a static library of project code,
# compiled with the project's warnings, that sees src/ as its include root.
function(vimbel_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${name} PRIVATE ${VIMBEL_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
endfunction()

# vimbel_test(NAME SOURCES... [LIBS ...] [LABELS ...]): a GoogleTest program
# registered with ctest. Programs whose tests start the external SWF renderer
# or a headless browser carry the label "renderer", so that
# `ctest -LE renderer` is a quick run without them.
function(vimbel_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  find_package(GTest REQUIRED)
  include(GoogleTest)
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_compile_options(${name} PRIVATE ${VIMBEL_WARNINGS})
  target_compile_definitions(${name} PRIVATE
    VIMBEL_SWF_TOOLS="${VIMBEL_SWF_TOOLS}"
    VIMBEL_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    VIMBEL_TEST_TMP="${CMAKE_BINARY_DIR}/test-tmp")
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} vimbel_test_support GTest::gtest GTest::gtest_main)
  set(properties TIMEOUT 600)
  if(ARG_LABELS)
    list(APPEND properties LABELS ${ARG_LABELS})
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
endfunction()

# vimbel_fuzzer(NAME SOURCE [LIBS ...]): a libFuzzer target; .ci/run runs every
# program in build-fuzz/fuzz for a bounded time.
function(vimbel_fuzzer name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzzers)
  if(NOT TARGET all_fuzzers)
    add_custom_target(all_fuzzers)
  endif()
  add_dependencies(all_fuzzers ${name})
endfunction()

# vimbel_benchmark(NAME SOURCES... [LIBS ...]): a Google Benchmark program.
function(vimbel_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${name} PRIVATE ${VIMBEL_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# Adds every subfolder of the current folder that has a CMakeLists.txt, so that
# a new subsystem folder needs no edit of a shared file.
function(vimbel_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
