#pragma once

// One of the skills that follow the quick draw by themselves.
bool IsChainLink(int skillId);
