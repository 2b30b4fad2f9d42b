#pragma once
// Inside platform/ only: keeps the system's GL driver loaded until the
// process ends, once a context has been made.
//
// Mesa unloads its driver when the last display or context goes, and the
// driver leaves a few small blocks behind; once unloaded, a leak checker can
// no longer name it, so its reports cannot be told apart from ours
// (tests/lsan.supp names the driver). Keeping it also spares a reload for
// every later context in a test run.

namespace gl_driver_pin {

void keepLoaded();

}  // namespace gl_driver_pin
