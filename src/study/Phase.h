#pragma once

namespace study {

// What the next step of the card on display is: none, reveal the answer (question phase), or
// go on to the next question (answer phase).
enum class Phase { None, Question, Answer };

} // namespace study
