// vantacore: the game in a real window. It reads no command line; its data
// and its "data" folder live beside the executable.
#include "core/loop/loop.hpp"
#include "platform/backend.hpp"

int main() {
    useWindowBackend();
    enterExecutableFolder();
    runStaticInitialisers();
    return WinMain();
}
