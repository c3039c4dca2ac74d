# The Windows build's tests: GoogleTest cross-built from Debian's source, every test program run
# under Wine, in a Wine prefix of the build tree's own (headless: no display is used).
find_program(VANTREL_WINE wine REQUIRED)
find_program(VANTREL_WINESERVER wineserver REQUIRED)
set(VANTREL_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's source (Debian: googletest)")

set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${VANTREL_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

set(VANTREL_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
# Wine hides the host's QT_* variables from Windows programs; WINE-prefixed ones reach them. No
# Mono or Gecko installer, and no entries in the host's menus for what the tests install.
set(VANTREL_WINE_SETTINGS WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml,winemenubuilder.exe=)
set(VANTREL_WINE_ENV env -u DISPLAY -u WAYLAND_DISPLAY WINEPREFIX=${VANTREL_WINE_PREFIX}
  ${VANTREL_WINE_SETTINGS} WINEQT_QPA_PLATFORM=offscreen)
# Every program below runs through Wine, as CTest starts it. The DLLs they load, Qt's and the
# compiler's runtime, are found on Wine's search path.
set(wine_path "Z:${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}")
set(VANTREL_WINDOWS_RUNTIME_DLLS "")  # the compiler's, by full path
foreach(runtime_dll IN ITEMS libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime_dll}
    OUTPUT_VARIABLE dll_path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  get_filename_component(dll_path "${dll_path}" REALPATH)
  list(APPEND VANTREL_WINDOWS_RUNTIME_DLLS "${dll_path}")
  get_filename_component(dll_dir "${dll_path}" DIRECTORY)
  list(APPEND wine_path "Z:${dll_dir}")
endforeach()
list(REMOVE_DUPLICATES wine_path)
string(JOIN "\\;" VANTREL_WINE_PATH ${wine_path})
set(CMAKE_CROSSCOMPILING_EMULATOR ${VANTREL_WINE_ENV} "WINEPATH=${VANTREL_WINE_PATH}" ${VANTREL_WINE})

# The prefix is made once, before the first program, so two programs never race to make it;
# afterwards the Wine server is waited for, so nothing of Wine outlives the run.
add_test(NAME wine_prefix COMMAND ${VANTREL_WINE_ENV} ${VANTREL_WINE} wineboot --init)
add_test(NAME wine_server_stop COMMAND ${VANTREL_WINE_ENV} ${VANTREL_WINESERVER} --wait)
set_tests_properties(wine_prefix PROPERTIES FIXTURES_SETUP wine_prefix)
set_tests_properties(wine_server_stop PROPERTIES FIXTURES_CLEANUP wine_prefix)

# vantrel_add_wine_test(NAME): runs the program NAME as one test, all its cases in one Wine start.
function(vantrel_add_wine_test name)
  add_test(NAME ${name} COMMAND ${name} --gtest_color=no)
  set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED wine_prefix TIMEOUT 600)
endfunction()
