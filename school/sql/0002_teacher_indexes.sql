-- SPDX-License-Identifier: GPL-3.0-or-later
-- The teacher's window asks, for each learner of a class, how many words they spelled this
-- week and how many right at the first try, and which words the class missed over the last
-- weeks. Both look a learner's answers up by their day; the week's counts come from the
-- index alone.
SET LOCAL ROLE vorbly_owner;

CREATE INDEX answers_learner_day ON vorbly.answers (learner, day) INCLUDE (right_on_try);

RESET ROLE;

INSERT INTO vorbly.schema_version (version) VALUES (2);
