// legacyViewer: the game under the version-1.03 rules in a real window, for
// watching the replays of earlier versions. Like the game it reads no
// command line; its data and "data" folder live beside the executable.
#include "core/loop/loop.hpp"
#include "legacy/form/form.hpp"
#include "platform/backend.hpp"

int main() {
    useWindowBackend();
    enterExecutableFolder();
    runStaticInitialisers();
    useProgramForm(LEGACY_PROGRAM);
    return programForm().start();
}
