// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/module1.h"

GameState Module1;
