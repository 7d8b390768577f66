// Dialog resource IDs (dialog templates in resources/dialogs/), as
// `inline constexpr int kIdd<Name> = <number>;`.
#pragma once
