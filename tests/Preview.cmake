# The simulated HID bus, and over it the real window for trying without a device (`./run
# --preview`). Built without the tests, so that it needs no more than the window does.
add_library(vantrel_fake_bus STATIC ${CMAKE_CURRENT_LIST_DIR}/support/FakeHidBus.cpp)
target_include_directories(vantrel_fake_bus PUBLIC ${CMAKE_CURRENT_LIST_DIR}/support)
target_link_libraries(vantrel_fake_bus PUBLIC vantrel_device PRIVATE vantrel_build_flags)

if(NOT WIN32)
  # The window with a simulated device plugged in: the connected state, without hardware.
  add_executable(vantrel_preview ${CMAKE_CURRENT_LIST_DIR}/app/Preview.cpp)
  target_link_libraries(vantrel_preview PRIVATE vantrel_app vantrel_fake_bus vantrel_build_flags)

  # The device check after the simulated device typed a slot: for the README's pictures.
  add_executable(vantrel_check_preview ${CMAKE_CURRENT_LIST_DIR}/app/DeviceCheckPreview.cpp)
  target_link_libraries(vantrel_check_preview PRIVATE vantrel_app vantrel_fake_bus
    vantrel_build_flags)
endif()
