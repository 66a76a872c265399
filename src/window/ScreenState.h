#pragma once

// Which screen the window shows.
enum class Screen {
    NoSet, // no set in use
    Study, // a set in use, its cards stepped through
    Input, // cards typed into a set
    Edit,  // the card on display changed
};

// Which of the set's commands (Add, Delete Flashcard, Delete Set, Print) the set in use offers.
enum class SetCommands {
    None,    // no set to act on, or one whose reading stopped early
    AddOnly, // cards can be added, but there is none to act on
    All,
};

// Everything the window shows that is not a text: the one source that showScreenState() turns
// into every control's visible and enabled state, together with the study phase and the strobe.
struct ScreenState {
    Screen screen = Screen::NoSet;
    SetCommands setCommands = SetCommands::None;
    // The strobe and shuffle boxes, and the jump controls, on the study screen: shown from the
    // first card of an opened set, and again from the next question after the input screen.
    // A deleted set takes the boxes away but leaves the jump controls in their place.
    bool studyBoxesShown = false;
    bool jumpShown = false;
    // Edit Flashcard is offered once the user reveals an answer, and only until the next step.
    bool editOffered = false;
    // The set labels: the set's name with its caption, the "Total" caption, and the count.
    bool setNameShown = true;
    bool totalCaptionShown = false;
    bool cardCountShown = false;
};
