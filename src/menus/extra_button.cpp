/*
 * Registers ExtraButton's three data fields by name; the bag and bank pages register handlers
 * under that same name.
 */
#include "menus/extra_button.h"

#include "engine/scene/registry.h"

namespace {

const auto registered = Register<ExtraButton>("ExtraButton")
                            .Field("m_nButtonId", &ExtraButton::m_nButtonId)
                            .Field("m_nSubInf", &ExtraButton::m_nSubInf)
                            .Field("m_lValue", &ExtraButton::m_lValue);

} // namespace
