# One library per source folder, its files found by glob so that adding a class
# needs no edit here.
function(farm_library name dir)
  cmake_parse_arguments(ARG "" "" "DEPS;INCLUDES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(sources)
    if(FARM_SHARED_LIBS)
      add_library(${name} SHARED ${sources})
      # A library's calls to its own functions bind when it is linked: bound at
      # load time, the client's start spent some 40 ms looking up each one by
      # name through every library loaded.
      target_link_options(${name} PRIVATE LINKER:-Bsymbolic-functions)
    else()
      add_library(${name} STATIC ${sources})
    endif()
    farm_unity(${name} ${FARM_UNITY_BATCH})
    # Each function and datum in a section of its own: the client, linked from
    # these objects, drops what nothing reaches, and what stays packs the pages
    # it touches closer.
    target_compile_options(${name} PRIVATE -ffunction-sections -fdata-sections)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${ARG_INCLUDES})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR} ${ARG_INCLUDES})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# One test executable per test folder, each test registered with CTest.
# PROCESSORS is what one of its processes takes of the machine (1 unless given):
# CTest then runs fewer of them side by side. COST (0 unless given) has CTest
# start its tests before cheaper ones: without timings of an earlier run (a
# clean clone) it starts them in no useful order, and the long ones left to the
# end stretch the run. ALONE names test suites that play for minutes: in
# shards they run as tests of their own. SHARD_FACTOR (1 unless given) cuts
# a program of long tests into that many times the shards.
function(farm_tests name dir)
  cmake_parse_arguments(ARG "" "PROCESSORS;COST;SHARD_FACTOR" "DEPS;ALONE" ${ARGN})
  if(NOT ARG_PROCESSORS)
    set(ARG_PROCESSORS 1)
  endif()
  if(NOT ARG_COST)
    set(ARG_COST 0)
  endif()
  if(NOT ARG_SHARD_FACTOR)
    set(ARG_SHARD_FACTOR 1)
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  farm_unity(${name} ${FARM_TEST_UNITY_BATCH})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest GTest::gtest_main)
  # The speed of test files does not matter, their build time does: they are
  # not optimised. Line tables are enough for a failure's backtrace. The
  # undefined-behaviour checks on every load, store, shift and sum of the test
  # code itself took near half of its sanitized compile time (the alignment
  # check alone a quarter); the code under test keeps all but its null and
  # alignment checks, and the test code keeps the address checks. Sanitized, unoptimised test code checks
  # every access again and again, each check with a record of its own: half
  # of a test object, and a build folder past a CI machine's disk. -Og drops
  # the checks an earlier one already made: the objects are half the size.
  target_compile_options(${name} PRIVATE $<$<CONFIG:RelWithDebInfo>:-O0 -g1>
    $<$<CONFIG:Sanitize>:-Og -fno-sanitize=undefined>)
  farm_fixed_address(${name})
  # Tests find the sample data and the built programs through these.
  target_compile_definitions(${name} PRIVATE
    FARM_SOURCE_DIR="${PROJECT_SOURCE_DIR}" FARM_BINARY_DIR="${PROJECT_BINARY_DIR}")
  if(FARM_TEST_SHARDS GREATER 0)
    math(EXPR shards "${FARM_TEST_SHARDS} * ${ARG_SHARD_FACTOR}")
    farm_test_shards(${name} ${shards} ${ARG_PROCESSORS} ${ARG_COST} "${ARG_ALONE}")
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES PROCESSORS ${ARG_PROCESSORS} COST ${ARG_COST}
      ENVIRONMENT "${FARM_TEST_TEMP}")
  endif()
endfunction()

# The tests' temporary files (screenshots, device folders, server data) go to
# a folder of the build's own: in the machine's shared one, two test runs at
# once (two clones, CI beside a developer) wrote the same fixed file names
# over each other, and a test read the other's half-written screenshot.
set(FARM_TEST_TEMP "TMPDIR=${PROJECT_BINARY_DIR}/test-tmp")
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/test-tmp)

# A test or benchmark program is loaded at a fixed address: a position-free one
# has the loader relocate every pointer of its data at each start, under the
# sanitizers some 30 million (a second and 600 MB a process), and its link
# writes them all.
function(farm_fixed_address target)
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_link_options(${target} PRIVATE -no-pie)
  endif()
endfunction()

# A slow build (the sanitizers) starts each process in seconds: there the tests
# of an executable run in a few processes, each taking its share of them. A
# suite of `alone` is left out of the shards and runs on its own, started
# before the rest (its cost): in a shard it made that shard end last, minutes
# after the others. A shard holds a share of the whole program, so on a
# machine of few cores it runs for minutes: it gets a time limit of its own,
# wider than the one a single test gets.
function(farm_test_shards name shards processors cost alone)
  set(left_out "")
  foreach(suite IN LISTS alone)
    add_test(NAME ${name}.${suite} COMMAND ${name} --gtest_filter=${suite}.*)
    set_tests_properties(${name}.${suite} PROPERTIES PROCESSORS ${processors} COST 1000 TIMEOUT 1200
      ENVIRONMENT "${FARM_TEST_TEMP}")
    list(APPEND left_out "${suite}.*")
  endforeach()
  set(environment "GTEST_TOTAL_SHARDS=${shards};${FARM_TEST_TEMP}")
  if(left_out)
    list(JOIN left_out ":" filter)
    list(APPEND environment "GTEST_FILTER=-${filter}")
  endif()
  math(EXPR last "${shards} - 1")
  foreach(index RANGE ${last})
    add_test(NAME ${name}.shard${index} COMMAND ${name})
    set_tests_properties(${name}.shard${index} PROPERTIES PROCESSORS ${processors} COST ${cost} TIMEOUT 1200
      ENVIRONMENT "${environment};GTEST_SHARD_INDEX=${index}")
  endforeach()
endfunction()

# Parses the given headers once for the target. With them precompiled, g++ 12
# reports its known false out-of-bounds copies inside std::string
# concatenation at -O2 (fixed in 13), so those warnings are off there.
function(farm_precompile target)
  target_precompile_headers(${target} PRIVATE ${ARGN})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread -Wno-restrict)
  endif()
endfunction()

# Compiles the target's sources in batches of about `batch` files
# (FARM_UNITY_BATCH for libraries, FARM_TEST_UNITY_BATCH for tests, whose files
# are heavier: a test instantiates fixtures, matchers and the records it
# builds). A batch ends after a file whose path hashes to a multiple of twice
# `batch`, or at one and a half times `batch` files (which bounds its memory),
# and is named after its first file: a file added or removed changes its own
# batch and the few up to the next hashed end, where cutting every `batch`
# files moved every later file to another batch and rebuilt them all. g++
# takes a source file included into a batch for a header, and so warns of a
# class whose member's type is local to that file; each file is still
# compiled once, so the warning is off.
function(farm_unity target batch)
  if(NOT FARM_UNITY_BATCH GREATER 0)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  list(SORT sources)
  math(EXPR most "${batch} + ${batch} / 2")
  math(EXPR spread "${batch} * 2")
  set(group "")
  set(filled 0)
  foreach(source IN LISTS sources)
    # Relative paths: every clone of the tree gets the same batches.
    file(RELATIVE_PATH path "${PROJECT_SOURCE_DIR}" "${source}")
    string(MD5 hash "${path}")
    if(group STREQUAL "")
      string(SUBSTRING "${hash}" 0 10 group)
    endif()
    set_property(SOURCE "${source}" PROPERTY UNITY_GROUP "${group}")
    math(EXPR filled "${filled} + 1")
    string(SUBSTRING "${hash}" 10 4 cut)
    math(EXPR cut "0x${cut} % ${spread}")
    if(cut EQUAL 0 OR filled GREATER_EQUAL most)
      set(group "")
      set(filled 0)
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()
