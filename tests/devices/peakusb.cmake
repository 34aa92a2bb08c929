# A shared library that stands in for the USB library with PEAK adapters
# attached; the USB port test points its loader at it.
if(TARGET devices_tests)
  add_library(ox_fake_usb_adapter MODULE
    ${CMAKE_CURRENT_SOURCE_DIR}/devices/data/fake_usb_adapter.cpp)
  target_include_directories(ox_fake_usb_adapter PRIVATE ${PROJECT_SOURCE_DIR})
  ox_warnings(ox_fake_usb_adapter)
  add_dependencies(devices_tests ox_fake_usb_adapter)
  target_compile_definitions(devices_tests PRIVATE
    OX_FAKE_USB_LIBRARY="$<TARGET_FILE:ox_fake_usb_adapter>")
endif()
