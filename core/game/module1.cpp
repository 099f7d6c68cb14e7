// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game/module1.h"

GameState Module1;
