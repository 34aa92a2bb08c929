# The combined scan lists PEAK adapters through the stand-in USB library.
if(TARGET devices_scan_tests AND TARGET ox_fake_usb_adapter)
  add_dependencies(devices_scan_tests ox_fake_usb_adapter)
  target_compile_definitions(devices_scan_tests PRIVATE
    OX_FAKE_USB_LIBRARY="$<TARGET_FILE:ox_fake_usb_adapter>")
endif()
