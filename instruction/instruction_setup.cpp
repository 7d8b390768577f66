/*
 * Calls the registration functions of the instruction areas in a fixed order, the shared pictures
 * first and the posture and finger pictures ahead of their screens; nothing is kept here and no
 * result is looked at.
 */
#include "instruction/instruction_setup.h"

#include "instruction/common/instruction_art.h"
#include "instruction/fingers/finger_art.h"
#include "instruction/fingers/finger_screen.h"
#include "instruction/fingers/fingers_screen.h"
#include "instruction/forum/forum_screens.h"
#include "instruction/lessons/lessons.h"
#include "instruction/posture/posture_art.h"
#include "instruction/posture/posture_screen.h"
#include "instruction/skill/skill_screens.h"

namespace instruction {

void RegisterInstruction() {
    RegisterInstructionPictures();
    RegisterPosturePictures();
    RegisterPostureScreens();
    RegisterFingerPictures();
    RegisterFingerScreens();
    RegisterFingerNameScreens();
    forum::RegisterForumScreens();
    RegisterLessons();
    skill::RegisterSkillScreens();
}

}  // namespace instruction
