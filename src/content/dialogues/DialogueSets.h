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
std::shared_ptr<对话集> dialogue_HuangHaiYang();
std::shared_ptr<对话集> dialogue_Kevin();
std::shared_ptr<对话集> dialogue_Las_Vegas();
std::shared_ptr<对话集> dialogue_Linklater();
std::shared_ptr<对话集> dialogue_Rocky();
std::shared_ptr<对话集> dialogue_Rose();
std::shared_ptr<对话集> dialogue_Rossini();
std::shared_ptr<对话集> dialogue_Salt_Lake_City();
std::shared_ptr<对话集> dialogue_Sofia();
std::shared_ptr<对话集> dialogue_Theodore();
std::shared_ptr<对话集> dialogue_Willow();
