// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A ComponentEngine on a plain host: no window, no QApplication.
#ifndef KORVANE_TESTS_COMPONENTS_COMPONENT_ENGINE_ENV_H_
#define KORVANE_TESTS_COMPONENTS_COMPONENT_ENGINE_ENV_H_

#include "component_env.h"
#include "components/component_engine.h"
#include "host/core_host.h"

namespace korvane {

class ComponentEngineEnv : public ComponentEnv<ComponentEngine, PlainHost> {
 protected:
  ComponentEngine& engine() { return *target_; }
};

}  // namespace korvane

#endif  // KORVANE_TESTS_COMPONENTS_COMPONENT_ENGINE_ENV_H_
