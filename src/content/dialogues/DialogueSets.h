// The factories of the dialogue sets, one per file dialogue_<stem>.cpp, named after
// the file. Only the install step (DialogueInstall.cpp) calls them.
#pragma once

#include <memory>

class 对话集;

std::shared_ptr<对话集> dialogue_Auctions();
std::shared_ptr<对话集> dialogue_Bacchus();
std::shared_ptr<对话集> dialogue_Bay_Area_Chamber_of_Commerce();
std::shared_ptr<对话集> dialogue_Brkic();
std::shared_ptr<对话集> dialogue_Buckley();
std::shared_ptr<对话集> dialogue_Carlos();
std::shared_ptr<对话集> dialogue_CharlieChan();
std::shared_ptr<对话集> dialogue_Cicero();
std::shared_ptr<对话集> dialogue_Cola();
std::shared_ptr<对话集> dialogue_Deepwater_Lane();
std::shared_ptr<对话集> dialogue_Elvira();
std::shared_ptr<对话集> dialogue_EmilianoOrtega();
std::shared_ptr<对话集> dialogue_Eric();
std::shared_ptr<对话集> dialogue_Exploration();
std::shared_ptr<对话集> dialogue_Fatehbir();
std::shared_ptr<对话集> dialogue_Gomez();
