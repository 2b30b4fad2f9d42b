/*
 * Gives menuChoices its one definition, shared by all code that declares it.
 */
#include "frontend/frontend.hpp"

MenuChoices menuChoices;
