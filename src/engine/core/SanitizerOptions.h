#pragma once

// Included by the file that holds a program's main function, once per program.

#if defined(__SANITIZE_ADDRESS__)
/// The leak check reads the thread storage that libraries loaded at run time ask for. The record that it keeps of
/// that storage can come to hold a block that does not exist once the graphics driver is loaded, and the check then
/// crashes at exit instead of reporting. Without that record, leaks are still looked for in all other memory.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the name that the sanitizer runtime looks for.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
#endif
