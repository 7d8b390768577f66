#include "instruction/instruction_setup.h"

#include "instruction/common/instruction_art.h"
#include "instruction/posture/posture_art.h"
#include "instruction/posture/posture_screen.h"

namespace instruction {

void RegisterInstruction() {
    RegisterInstructionPictures();
    RegisterPosturePictures();
    RegisterPostureScreens();
}

}  // namespace instruction
