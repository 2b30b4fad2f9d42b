// The word that says whether the extra boss follows the stage-5 boss. The
// stage-5 boss decides it at its spawn and reads it at the end of its death
// run; the stage clear, the run result and the name entry read it after.
#include "bosses/framework/framework.hpp"

ExtraBossState extraBossState;
