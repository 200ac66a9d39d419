/*
 * Works out a companion window's top left corner from the main window's place alone, moving
 * nothing.
 */
#include "mainwindow/companion_placement.h"

CompanionPlace PlaceBeside(Companion which, double mainLeft, double mainTop, double mainWidth,
                           double windowWidth) {
    switch (which) {
        case Companion::Notes:
            // A 3000 wide window beside mainLeft 10000 stands at 10000 - 3000 - 70 = 6930.
            return {mainLeft - windowWidth - CompanionGapLeft, mainTop};
        case Companion::Help:
            return {mainLeft - windowWidth - CompanionGapLeft, mainTop - HelpWindowRaise};
        case Companion::Appearance:
            break;
    }
    return {mainLeft + mainWidth + CompanionGapRight, mainTop};
}
