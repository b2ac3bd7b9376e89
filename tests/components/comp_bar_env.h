// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A CompBar on a scripted host over a temporary data folder, with the
// component files a test writes into it.
#ifndef KORVANE_TESTS_COMPONENTS_COMP_BAR_ENV_H_
#define KORVANE_TESTS_COMPONENTS_COMP_BAR_ENV_H_

#include "component_env.h"
#include "components/view/comp_bar.h"
#include "host/qt/scripted_host.h"

namespace korvane {

class CompBarEnv : public ComponentEnv<CompBar, ScriptedHost> {
 protected:
  CompBar& bar() { return *target_; }
};

}  // namespace korvane

#endif  // KORVANE_TESTS_COMPONENTS_COMP_BAR_ENV_H_
