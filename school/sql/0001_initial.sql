-- SPDX-License-Identifier: GPL-3.0-or-later
-- A school's database: its classes, learners, their answers and the lists handed out.
-- Applied by a superuser in one transaction (tools/school-server.sh, or psql -1).
--
-- Roles are shared by every database of the cluster; they are made only when missing.
-- vorbly_owner owns every object and nobody logs in as it. Learners and teachers are LOGIN
-- roles in vorbly_learner or vorbly_teacher, and the server decides what each may see: every
-- table forces row-level security, so no grant alone opens a row to anyone.

DO $$
BEGIN
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'vorbly_owner') THEN
        CREATE ROLE vorbly_owner NOLOGIN;
    END IF;
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'vorbly_learner') THEN
        CREATE ROLE vorbly_learner NOLOGIN;
    END IF;
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'vorbly_teacher') THEN
        CREATE ROLE vorbly_teacher NOLOGIN;
    END IF;
END
$$;

CREATE SCHEMA vorbly AUTHORIZATION vorbly_owner;
REVOKE ALL ON SCHEMA vorbly FROM PUBLIC;
GRANT USAGE ON SCHEMA vorbly TO vorbly_learner, vorbly_teacher;

SET LOCAL ROLE vorbly_owner;

CREATE TABLE vorbly.schema_version (
    version int PRIMARY KEY,
    applied_at timestamptz DEFAULT now()
);

CREATE TABLE vorbly.classes (
    id bigserial PRIMARY KEY,
    name text NOT NULL,
    teacher name NOT NULL
);

CREATE TABLE vorbly.learners (
    login name PRIMARY KEY,
    display_name text NOT NULL,
    class_id bigint NOT NULL REFERENCES vorbly.classes
);

CREATE TABLE vorbly.answers (
    id uuid PRIMARY KEY,
    learner name NOT NULL DEFAULT current_user,
    asked_at timestamptz NOT NULL,
    utc_offset int NOT NULL,
    day date NOT NULL,
    word text NOT NULL,
    list text NOT NULL,
    level text NOT NULL,
    wrong_attempts text[] NOT NULL DEFAULT '{}',
    wrong_kinds text[] NOT NULL DEFAULT '{}',
    wrong_sounds_alike boolean[] NOT NULL DEFAULT '{}',
    right_on_try int NOT NULL,
    computer text NOT NULL,
    received_at timestamptz NOT NULL DEFAULT now()
);
CREATE INDEX answers_learner_asked_at ON vorbly.answers (learner, asked_at);
CREATE INDEX answers_received_at ON vorbly.answers (received_at);

CREATE TABLE vorbly.handed_lists (
    id bigserial PRIMARY KEY,
    class_id bigint NOT NULL REFERENCES vorbly.classes,
    name text NOT NULL,
    language text NOT NULL,
    words text[] NOT NULL,
    sentences text[] NOT NULL DEFAULT '{}',
    due date,
    handed_by name NOT NULL DEFAULT current_user,
    handed_at timestamptz DEFAULT now()
);

-- What the policies below look rows up by.
CREATE INDEX learners_class_id ON vorbly.learners (class_id);
CREATE INDEX classes_teacher ON vorbly.classes (teacher);
CREATE INDEX handed_lists_class_id ON vorbly.handed_lists (class_id);

GRANT SELECT ON vorbly.schema_version TO vorbly_learner, vorbly_teacher;
GRANT SELECT ON vorbly.classes, vorbly.learners, vorbly.handed_lists
    TO vorbly_learner, vorbly_teacher;
GRANT SELECT ON vorbly.answers TO vorbly_learner, vorbly_teacher;
-- received_at is the server's clock: nobody sets it.
GRANT INSERT (id, learner, asked_at, utc_offset, day, word, list, level, wrong_attempts,
              wrong_kinds, wrong_sounds_alike, right_on_try, computer)
    ON vorbly.answers TO vorbly_learner;
-- handed_at and the id are the server's too.
GRANT INSERT (class_id, name, language, words, sentences, due, handed_by)
    ON vorbly.handed_lists TO vorbly_teacher;
GRANT USAGE ON SEQUENCE vorbly.handed_lists_id_seq TO vorbly_teacher;

ALTER TABLE vorbly.schema_version ENABLE ROW LEVEL SECURITY;
ALTER TABLE vorbly.schema_version FORCE ROW LEVEL SECURITY;
ALTER TABLE vorbly.classes ENABLE ROW LEVEL SECURITY;
ALTER TABLE vorbly.classes FORCE ROW LEVEL SECURITY;
ALTER TABLE vorbly.learners ENABLE ROW LEVEL SECURITY;
ALTER TABLE vorbly.learners FORCE ROW LEVEL SECURITY;
ALTER TABLE vorbly.answers ENABLE ROW LEVEL SECURITY;
ALTER TABLE vorbly.answers FORCE ROW LEVEL SECURITY;
ALTER TABLE vorbly.handed_lists ENABLE ROW LEVEL SECURITY;
ALTER TABLE vorbly.handed_lists FORCE ROW LEVEL SECURITY;

-- The policies look rows up in classes and learners; those lookups are filtered in turn by
-- the reader's own policies there, written so that no role's policies lead back to the table
-- they guard (PostgreSQL refuses a policy that recurses).

-- Every program that connects reads the version first.
CREATE POLICY schema_version_read ON vorbly.schema_version
    FOR SELECT TO vorbly_learner, vorbly_teacher
    USING (true);

CREATE POLICY classes_learner_read ON vorbly.classes
    FOR SELECT TO vorbly_learner
    USING (id IN (SELECT class_id FROM vorbly.learners WHERE login = current_user));
CREATE POLICY classes_teacher_read ON vorbly.classes
    FOR SELECT TO vorbly_teacher
    USING (teacher = current_user);

CREATE POLICY learners_learner_read ON vorbly.learners
    FOR SELECT TO vorbly_learner
    USING (login = current_user);
CREATE POLICY learners_teacher_read ON vorbly.learners
    FOR SELECT TO vorbly_teacher
    USING (class_id IN (SELECT id FROM vorbly.classes WHERE teacher = current_user));

-- A login made a learner in another school's database of the same cluster is in
-- vorbly_learner too: only a learner listed here may add answers.
CREATE POLICY answers_learner_insert ON vorbly.answers
    FOR INSERT TO vorbly_learner
    WITH CHECK (learner = current_user
                AND EXISTS (SELECT FROM vorbly.learners WHERE login = current_user));
CREATE POLICY answers_learner_read ON vorbly.answers
    FOR SELECT TO vorbly_learner
    USING (learner = current_user);
CREATE POLICY answers_teacher_read ON vorbly.answers
    FOR SELECT TO vorbly_teacher
    USING (learner IN (SELECT l.login FROM vorbly.learners l
                       JOIN vorbly.classes c ON c.id = l.class_id
                       WHERE c.teacher = current_user));

CREATE POLICY handed_lists_learner_read ON vorbly.handed_lists
    FOR SELECT TO vorbly_learner
    USING (class_id IN (SELECT class_id FROM vorbly.learners WHERE login = current_user));
CREATE POLICY handed_lists_teacher_read ON vorbly.handed_lists
    FOR SELECT TO vorbly_teacher
    USING (class_id IN (SELECT id FROM vorbly.classes WHERE teacher = current_user));
CREATE POLICY handed_lists_teacher_insert ON vorbly.handed_lists
    FOR INSERT TO vorbly_teacher
    WITH CHECK (handed_by = current_user
                AND class_id IN (SELECT id FROM vorbly.classes WHERE teacher = current_user));

RESET ROLE;

INSERT INTO vorbly.schema_version (version) VALUES (1);
