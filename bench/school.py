# SPDX-License-Identifier: GPL-3.0-or-later
"""The class window on a school's server: a class of learners at work while the teacher
watches (answers lost, and the time until an answer shows in the teacher's query), and the
window's opening over a million answers.

A server of its own is made with tools/school-server.sh in a temporary folder and stopped
at the end; bench/bench_school does the timing.
"""
import json
import os
import subprocess
import sys
import tempfile

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), '..'))
SCRIPT = os.path.join(ROOT, 'tools', 'school-server.sh')
TEACHER = 'bench_teacher'
CLASS = 'Bench'


def script(*args):
    subprocess.run(['bash', SCRIPT, *args], check=True, stdout=subprocess.DEVNULL)


def superuser_sql(folder, sql):
    """Runs SQL as the server's superuser."""
    subprocess.run(['bash', SCRIPT, 'psql', folder, '-X', '-q', '-v', 'ON_ERROR_STOP=1'],
                   input=sql, text=True, check=True, stdout=subprocess.DEVNULL)


def free_port():
    import socket
    with socket.socket() as s:
        s.bind(('127.0.0.1', 0))
        return s.getsockname()[1]


# A school year of answers for every learner of the class, a tenth of them missed with one
# or two wrong spellings, over 500 words.
BULK_LOAD = """
INSERT INTO vorbly.answers (id, learner, asked_at, utc_offset, day, word, list, level,
                            wrong_attempts, right_on_try, computer)
SELECT gen_random_uuid(), 'learner' || (1 + n % {learners}),
       now() - make_interval(secs => (n::float8 / {answers}) * 365 * 86400),
       3600, (now() - make_interval(secs => (n::float8 / {answers}) * 365 * 86400))::date,
       'word' || (n::bigint * 7919 % 500), 'Week ' || (n % 52), 'Medium',
       CASE WHEN n % 10 = 0 THEN ARRAY['wrod' || (n % 3), 'werd']
            WHEN n % 10 = 1 THEN ARRAY['wrod' || (n % 5)] ELSE '{{}}' END,
       CASE WHEN n % 10 = 0 THEN 3 WHEN n % 10 = 1 THEN 2 ELSE 1 END, 'room-1'
FROM generate_series(1, {answers}) AS n;
"""


def school_bench(build, learners, seconds, interval_ms, answers, open_runs):
    bench = os.path.join(build, 'bench', 'bench_school')
    # The postgres user must reach the folder.
    folder = tempfile.mkdtemp(prefix='vorbly-school-bench-', dir='/tmp')
    os.chmod(folder, 0o755)
    port = free_port()
    results = {}
    try:
        print(f'Making a school server on port {port} ...', file=sys.stderr)
        script('init', folder, '--port', str(port))
        script('add-teacher', folder, TEACHER, TEACHER + '-bench')
        script('add-class', folder, CLASS, TEACHER)
        for n in range(1, learners + 1):
            login = f'learner{n}'
            script('add-learner', folder, login, login + '-bench', CLASS, f'Learner {n}')

        print(f'Load: {learners} learners, an answer every {interval_ms} ms each for '
              f'{seconds} s ...', file=sys.stderr)
        run = subprocess.run([bench, 'load', str(port), str(learners), str(seconds),
                              str(interval_ms)], capture_output=True, text=True)
        sys.stderr.write(run.stderr)
        results['load'] = json.loads(run.stdout.strip().splitlines()[-1])

        print(f'Loading {answers:,} answers ...', file=sys.stderr)
        superuser_sql(folder, 'BEGIN;' + BULK_LOAD.format(learners=learners,
                                                                answers=answers) + 'COMMIT;')
        superuser_sql(folder, 'VACUUM ANALYZE vorbly.answers;')
        print('Timing the class window\'s opening ...', file=sys.stderr)
        run = subprocess.run([bench, 'open', str(port), str(open_runs)], capture_output=True,
                             text=True)
        sys.stderr.write(run.stderr)
        results['open'] = json.loads(run.stdout.strip().splitlines()[-1])
        results['open']['answers'] = answers
    finally:
        subprocess.run(['bash', SCRIPT, 'destroy', folder], stdout=subprocess.DEVNULL)
    return results


def report(results):
    load = results.get('load')
    if load:
        print(f"\nSchool load: {load['learners']} learners, one answer each every 2 s for "
              f"{load['seconds']} s")
        print(f"  answers sent {load['sent']}, failed {load['failed']}, lost {load['lost']}")
        print(f"  insert to visible in the teacher's query: p50 {load['visible_p50_ms']:.0f} ms,"
              f" p95 {load['visible_p95_ms']:.0f} ms (target <= 2000), max "
              f"{load['visible_max_ms']:.0f} ms; {load['polls']} polls, slowest "
              f"{load['slowest_poll_ms']:.0f} ms")
    opening = results.get('open')
    if opening:
        print(f"Class window opening over {opening['answers']:,} answers "
              f"({opening['learners']} learners), classes and figures through its worker, "
              f"a new connection each time:")
        print(f"  first {opening['first_ms']:.0f} ms, median {opening['median_ms']:.0f} ms, "
              f"max {opening['max_ms']:.0f} ms of {opening['runs']} (target <= 300)")
