// Set-ups of the places for the developer option --open (tools/screenshot.sh):
// "vegas" (Las Vegas's front street, entered from the map; "vegas-end" with its list
// scrolled to the way out), "lab" (a fresh
// laboratory, standing in its reception with the ways out) and "blackbird-box"
// (the Blackbird Town house's box open in the supply window), and conversations
// reached through a page's action: "vegas-arena", "vegas-arena-offer", "vegas-casino",
// "vegas-vending", "vegas-hotel", "vegas-hotel-rooms", "slc-smithy", "slc-fortune", "station-inn" (the
// Desert Station's inn for a party of three), "station-mutation" (西岭墨舟's mutation modes),
// "scrap-gate" (the Scrap Terminal's gate robot asking for papers); in
// San Francisco, a page's action pressed and the conversation tapped through as a
// player would: "sf-gate" (the gate's options with 29 in the purse), "sf-blackjack" (a
// hand at the tavern's table after a card is drawn) and "sf-clinic" (the clinic's
// treatment list for a wounded party of two). False for any other name.
#pragma once

#include <string>

bool 地点演示(const std::string& 名称);
