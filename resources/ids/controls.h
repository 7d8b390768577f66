// Control IDs of screen elements and dialog controls, as
// `inline constexpr int kIdc<Name> = <number>;`.
#pragma once
