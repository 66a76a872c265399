// Writes the table that tests/study/FsrsTest.cpp checks the scheduler against.
// Run once by hand, outside the repository:
//   mkdir /tmp/fsrs-ref && cd /tmp/fsrs-ref && npm init -y && npm install ts-fsrs
//   NODE_PATH=/tmp/fsrs-ref/node_modules node tools/fsrs-reference.js \
//       > tests/study/fixtures/fsrs-reference.tsv
// Each history is a list of [day, grade] reviews (grade 1 Again .. 4 Easy). The memory state
// follows the reference's own next_state(), with its default FSRS-6 parameters, desired
// retention 0.9 (or the one a history names), short-term stability on and interval fuzz off;
// the interval is its next_interval() of the new stability.
const tsfsrs = require('ts-fsrs');

const histories = [
  ['first-again', 0.9, [[0, 1]]],
  ['first-hard', 0.9, [[0, 2]]],
  ['first-good', 0.9, [[0, 3]]],
  ['first-easy', 0.9, [[0, 4]]],
  ['good-on-time', 0.9, [[0, 3], [2, 3], [13, 3], [56, 3], [230, 3]]],
  ['easy-run', 0.9, [[0, 4], [8, 4], [60, 4], [400, 4]]],
  ['hard-run', 0.9, [[0, 2], [1, 2], [3, 2], [6, 2], [11, 2]]],
  ['lapse-after-review', 0.9, [[0, 3], [3, 3], [15, 1], [16, 3], [20, 3]]],
  ['two-lapses', 0.9, [[0, 3], [3, 3], [14, 1], [15, 1], [16, 3], [21, 2], [30, 3]]],
  ['same-day', 0.9, [[0, 1], [0, 1], [0, 3], [0, 3], [1, 3]]],
  ['same-day-after-review', 0.9, [[0, 3], [4, 3], [4, 1], [4, 3], [5, 4]]],
  ['same-day-easy', 0.9, [[0, 4], [0, 4], [0, 2], [10, 3]]],
  ['long-gap', 0.9, [[0, 3], [3, 3], [500, 3], [2000, 1], [2001, 3]]],
  ['long-gap-easy', 0.9, [[0, 3], [1000, 4], [5000, 4]]],
  ['early-reviews', 0.9, [[0, 3], [1, 3], [2, 3], [3, 3], [4, 3], [5, 3]]],
  ['mixed', 0.9, [[0, 2], [1, 3], [4, 1], [4, 3], [5, 2], [9, 4], [40, 3], [41, 1], [45, 3]]],
  ['retention-0.8', 0.8, [[0, 3], [4, 3], [20, 3], [100, 1], [101, 3]]],
  ['retention-0.95', 0.95, [[0, 3], [2, 3], [5, 2], [10, 3], [11, 1], [12, 3]]],
];

console.log(`# reference: ts-fsrs ${tsfsrs.FSRSVersion}, default parameters, ` +
            'short-term on, fuzz off');
console.log('history\tretention\tday\tgrade\tstability\tdifficulty\tinterval');
for (const [name, retention, reviews] of histories) {
  const algorithm = new tsfsrs.FSRSAlgorithm(tsfsrs.generatorParameters(
      {request_retention: retention, enable_fuzz: false, enable_short_term: true}));
  let state = null;
  let lastDay = 0;
  for (const [day, grade] of reviews) {
    state = algorithm.next_state(state, state ? day - lastDay : 0, grade);
    lastDay = day;
    const interval = algorithm.next_interval(state.stability, 0);
    console.log([name, retention, day, grade, state.stability.toFixed(8),
                 state.difficulty.toFixed(8), interval].join('\t'));
  }
}
