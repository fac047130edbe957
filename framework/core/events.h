#pragma once
// Every event type of the program, for code that wants them all at once.
#include "framework/core/ad_events.h"
#include "framework/core/analytics_events.h"
#include "framework/core/cheat_events.h"
#include "framework/core/common_events.h"
#include "framework/core/game_events.h"
#include "framework/core/level_management_events.h"
#include "framework/core/splash_screen_events.h"
#include "framework/core/upgrade_system_events.h"
