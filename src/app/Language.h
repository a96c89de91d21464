#pragma once
// Language > English / 中文.

#include "app/Texts.h"

namespace vlq {

class Workbench;

// Every language-dependent text of the window in `language` (also run once at start-up).
void switchLanguage(Workbench& bench, Language language);

}  // namespace vlq
