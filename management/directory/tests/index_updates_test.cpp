#include "management/directory/index_updates.h"

#include <gtest/gtest.h>

#include "command_fixture.h"
