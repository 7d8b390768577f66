#include "management/directory/file_options.h"

#include <gtest/gtest.h>

#include "command_fixture.h"
