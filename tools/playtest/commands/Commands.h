#pragma once

namespace playtest {

class Arguments;

// The tool's commands, one to a file in this folder and one to a row in main.cpp. Each prints key=value words, and
// throws a Failure to end the tool with a non-zero status.
void ScriptCommand(Arguments& arguments);
void BotCommand(Arguments& arguments);
void MonkeyCommand(Arguments& arguments);
void BenchCommand(Arguments& arguments);
void TourCommand(Arguments& arguments);

}  // namespace playtest
