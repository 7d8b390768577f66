// Names of the properties the dialog builder leaves on controls for the control helpers.
#pragma once

namespace platform {

inline constexpr char kSortedProperty[] = "dravimoxSorted";
inline constexpr char kCheckListProperty[] = "dravimoxCheckList";
inline constexpr char kNoPrefixProperty[] = "dravimoxNoPrefix";
inline constexpr char kRawTextProperty[] = "dravimoxText";

}  // namespace platform
