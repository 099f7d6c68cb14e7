-- SPDX-License-Identifier: GPL-3.0-or-later
-- The teacher's window asks, for each learner of a class, how many words they spelled this
-- week and how many right at the first try, and which words the class missed over the last
-- weeks with what was typed. Both look a learner's answers up by their day, and both are
-- answered from an index alone: a learner's answers lie scattered among the whole school's,
-- and reading their rows would cost a page for nearly every answer.
SET LOCAL ROLE vorbly_owner;

CREATE INDEX answers_learner_day ON vorbly.answers (learner, day) INCLUDE (right_on_try);
-- Only the answers not right at the first try, a small share of them.
CREATE INDEX answers_learner_day_missed ON vorbly.answers (learner, day)
    INCLUDE (word, wrong_attempts) WHERE right_on_try <> 1;

RESET ROLE;

INSERT INTO vorbly.schema_version (version) VALUES (2);
