# Shared helpers for Sonvela's CMake files.

# Our own code builds with warnings on.
function(sonvela_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(SONVELA_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # In a unity batch every source but the first is an included file, for
    # which GCC warns about fixtures in the anonymous namespace that
    # GoogleTest derives its test classes from.
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# Collects the sources of a library folder: every .cpp/.h below it, grouped by
# sub-folder. New classes need no CMake edit.
function(sonvela_collect_sources out_var dir)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS
       ${dir}/*.cpp ${dir}/*.h ${dir}/*.ui ${dir}/*.qrc)
  list(FILTER found EXCLUDE REGEX "/main\\.cpp$")
  set(${out_var} ${found} PARENT_SCOPE)
endfunction()

# sonvela_add_test(<name> LABELS <label>... SOURCES <file>... [LIBS <lib>...])
# One GoogleTest program per area. Labels: unit, gui, gl, audio.
# A test program without its own main links gtest_main; GUI programs bring a
# main that creates a QApplication.
function(sonvela_add_test name)
  cmake_parse_arguments(T "OWN_MAIN" "" "LABELS;SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  sonvela_warnings(${name})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock Threads::Threads)
  if(NOT T_OWN_MAIN)
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  target_include_directories(${name} PRIVATE ${SONVELA_TESTS_DIR})
  add_test(NAME ${name} COMMAND ${name})
  if(NOT T_LABELS)
    set(T_LABELS unit)
  endif()
  set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}" TIMEOUT 300)
  if(SONVELA_TSAN)
    # Qt's mutexes announced to ThreadSanitizer (see the file's comment).
    target_sources(${name} PRIVATE ${SONVELA_TESTS_DIR}/support/QtMutexTsanAnnotations.cpp)
    target_link_libraries(${name} PRIVATE ${CMAKE_DL_LIBS} Qt5::Core)
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT
                 "TSAN_OPTIONS=halt_on_error=1:exitcode=66:second_deadlock_stack=1:suppressions=${SONVELA_TSAN_SUPPRESSIONS}")
  endif()
  # Real-time streams through the test sound server drop out when the other
  # test programs load every core, so audio programs run on their own.
  if("audio" IN_LIST T_LABELS)
    set_tests_properties(${name} PROPERTIES RUN_SERIAL TRUE)
  endif()
  if("gl" IN_LIST T_LABELS)
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "QT_QPA_PLATFORM=xcb")
  elseif("gui" IN_LIST T_LABELS)
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
endfunction()

# Adds every immediate sub-folder of dir that has a CMakeLists.txt.
function(sonvela_add_subfolders dir)
  file(GLOB children LIST_DIRECTORIES true ${dir}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# sonvela_library(<name> <dir> PUBLIC_LIBS <lib>...)
# A static library of every source below dir. While a library has no sources
# yet it is an interface library, so that its users link it all the same.
function(sonvela_library name dir)
  cmake_parse_arguments(L "" "" "PUBLIC_LIBS;INCLUDES" ${ARGN})
  sonvela_collect_sources(sources ${dir})
  set(cpp_sources ${sources})
  list(FILTER cpp_sources INCLUDE REGEX "\\.cpp$")
  if(cpp_sources)
    add_library(${name} STATIC ${sources})
    sonvela_warnings(${name})
    target_include_directories(${name} PUBLIC ${dir} ${L_INCLUDES})
    target_link_libraries(${name} PUBLIC ${L_PUBLIC_LIBS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${dir} ${L_INCLUDES})
    target_link_libraries(${name} INTERFACE ${L_PUBLIC_LIBS})
  endif()
endfunction()
