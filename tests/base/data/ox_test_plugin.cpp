// Library opened at run time by the loader tests.
extern "C" int ox_test_plugin_answer() { return 42; }

extern "C" {
int ox_test_plugin_counter = 7;
}
