# shellcheck shell=bash disable=SC2034  # read by the scripts sourcing it
# Orca itself as a blind user runs it, for the screen-reader tests of the
# window and of the web page: Debian's orca in Russian on the caller's Xvfb,
# session bus and accessibility bus (x_session.sh), its speech going through
# speech-dispatcher to a generic output module that appends each utterance
# to a file instead of a voice. Source it after x_session.sh.
#
#   orca_need             skips (77) unless Orca, speech-dispatcher's generic
#                         module, script(1) and the ru_RU.UTF-8 locale exist
#   orca_home             a fresh home and configuration for Orca and
#                         speech-dispatcher, sound going nowhere; call after
#                         x_start_server and before x_start_accessibility_bus
#   orca_general JSON     Orca's general settings, a JSON object of those
#                         that differ from its defaults; call before
#                         orca_start
#   orca_start            starts Orca and waits until it greets
#   orca_stop TRANSCRIPT LOG   ends Orca and speech-dispatcher, copying what
#                         was said to TRANSCRIPT and Orca's debug log to LOG
#                         (either may be empty)
#   step NAME             begins a step: what is heard is what Orca says
#                         from here
#   expect PHRASE...      waits (bounded) until Orca has said every phrase
#   expect_pattern REGEX  the same for one extended regular expression
#   not_said PHRASE...    once Orca is quiet, fails if it said any of them
#   settle                waits until Orca has been quiet for a moment
#   said_since_step       what Orca said since the step, blanks squeezed
# COIL_ORCA_KEEP_GOING=1 notes a missing utterance in the transcript instead
# of failing, to record what an older program makes Orca say.

ORCA_SCRIPT_PID=
ORCA_PID=
ORCA_SPEECHD_PID_FILE=
ORCA_SPEECH=
ORCA_LOG=

orca_need() {
  x_need Xvfb xdotool orca speech-dispatcher script
  x_need_accessibility
  local sd_generic=/usr/lib/speech-dispatcher-modules/sd_generic
  [ -x "$sd_generic" ] || x_skip "$sd_generic (speech-dispatcher)"
  locale -a 2>/dev/null | grep -qi '^ru_RU\.utf-\?8$' ||
    x_skip "the ru_RU.UTF-8 locale"
}

orca_home() {
  # Orca and speech-dispatcher keep settings under the home folder: a fresh
  # one, with sound going nowhere.
  export HOME="$X_SCRATCH/home" XDG_CONFIG_HOME="$X_SCRATCH/config"
  export XDG_DATA_HOME="$X_SCRATCH/data" XDG_CACHE_HOME="$X_SCRATCH/cache"
  mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
  printf 'pcm.!default { type null }\nctl.!default { type null }\n' \
    >"$HOME/.asoundrc"

  # speech-dispatcher, started by Orca, reads this configuration: the
  # system's, with a text module as the default voice.
  local config="$XDG_CONFIG_HOME/speech-dispatcher"
  cp -r /etc/speech-dispatcher "$config"
  ORCA_SPEECH="$X_SCRATCH/speech.txt"
  ORCA_LOG="$X_SCRATCH/orca.log"
  : >"$ORCA_SPEECH"
  cat >"$config/append-speech.sh" <<END
#!/bin/sh
{ cat; echo; } >>"$ORCA_SPEECH"
END
  chmod +x "$config/append-speech.sh"
  cat >"$config/modules/textlog.conf" <<END
GenericExecuteSynth "printf %s \'\$DATA\' | $config/append-speech.sh"
GenericLanguage "ru" "ru" "utf-8"
AddVoice "ru" "MALE1" "ru"
END
  # The module must open an audio device even though it plays nothing; ALSA
  # opens the null device above.
  cat >>"$config/speechd.conf" <<END
AddModule "textlog" "sd_generic" "textlog.conf"
DefaultModule textlog
DefaultLanguage "ru"
AudioOutputMethod "alsa"
END
  ORCA_SPEECHD_PID_FILE=$XDG_RUNTIME_DIR/speech-dispatcher/pid
  ORCA_SPEECHD_PID_FILE+=/speech-dispatcher.pid
}

orca_general() {
  mkdir -p "$X_SCRATCH/orca-prefs"
  cat >"$X_SCRATCH/orca-prefs/user-settings.conf" <<END
{"general": $1, "profiles": {"default": {"profile": ["Default", "default"]}},
 "pronunciations": {}, "keybindings": {}}
END
}

# Orca writes its debug log unbuffered only to a terminal: a pseudo-terminal
# from script(1), copied to a file.
orca_launch() {
  LANG=ru_RU.UTF-8 LANGUAGE=ru LC_ALL=ru_RU.UTF-8 \
    script -qfc "orca --debug-file=/dev/tty -u '$X_SCRATCH/orca-prefs'" \
    /dev/null >"$ORCA_LOG" 2>&1 &
  ORCA_SCRIPT_PID=$!
}
# Orca greets when it listens. It refuses to start while another Orca of the
# same user runs anywhere on the machine, telling to use "orca --replace",
# which would end that one; the test waits for it instead.
orca_greeted() { grep -q . "$ORCA_SPEECH"; }
orca_refused() { grep -q -- '--replace' "$ORCA_LOG"; }
orca_answered() { orca_greeted || orca_refused; }
orca_start() {
  local deadline=$((SECONDS + 120))
  while :; do
    orca_launch
    x_wait 60 orca_answered ||
      x_fail "Orca said nothing within 60 s; its log ends:
$(tail -n 30 "$ORCA_LOG")"
    orca_greeted && break
    wait "$ORCA_SCRIPT_PID" || true
    [ "$SECONDS" -lt "$deadline" ] ||
      x_fail "another Orca of this user kept running for 120 s"
    sleep 2
  done
  ORCA_PID=$(ps -o pid= --ppid "$ORCA_SCRIPT_PID" | tr -d ' ')
  [ -n "$ORCA_PID" ] || x_fail "Orca greeted, then ended"
}

# Each step on its own: an end already reached must not keep the others
# from running.
orca_stop() {
  local transcript=$1 log=$2
  # Orca ignores SIGTERM.
  if [ -n "$ORCA_PID" ]; then kill -KILL "$ORCA_PID" 2>/dev/null || true; fi
  if [ -n "$ORCA_SCRIPT_PID" ]; then
    kill "$ORCA_SCRIPT_PID" 2>/dev/null || true
  fi
  if [ -n "$ORCA_SPEECHD_PID_FILE" ] && [ -s "$ORCA_SPEECHD_PID_FILE" ]; then
    kill "$(cat "$ORCA_SPEECHD_PID_FILE")" 2>/dev/null || true
  fi
  if [ -n "$transcript" ] && [ -n "$ORCA_SPEECH" ]; then
    cp "$ORCA_SPEECH" "$transcript" || true
  fi
  if [ -n "$log" ] && [ -n "$ORCA_LOG" ]; then
    cp "$ORCA_LOG" "$log" || true
  fi
  ORCA_PID=
  ORCA_SCRIPT_PID=
}

# Orca separates the parts of an utterance with extra spaces; one is enough.
said_since_step() {
  tail -n +"$step_line" "$ORCA_SPEECH" | tr -s ' '
}
heard() {
  local phrase
  for phrase in "$@"; do
    said_since_step | grep -qF -- "$phrase" || return 1
  done
}
step() {
  echo "=== $1" >>"$ORCA_SPEECH"
  step_line=$(($(wc -l <"$ORCA_SPEECH") + 1))
  step_name=$1
}
heard_pattern() {
  said_since_step | grep -qE -- "$1"
}
expect() { wait_to_hear heard "$@"; }
expect_pattern() { wait_to_hear heard_pattern "$1"; }
wait_to_hear() {
  local check=$1
  shift
  x_wait 20 "$check" "$@" && return 0
  if [ -n "${COIL_ORCA_KEEP_GOING:-}" ]; then
    echo "(not said: $*)" >>"$ORCA_SPEECH"
    return 0
  fi
  x_fail "after '$step_name' Orca was to say '$*'; it said:
$(said_since_step)"
}
not_said() {
  local phrase
  settle
  for phrase in "$@"; do
    said_since_step | grep -qF -- "$phrase" || continue
    if [ -n "${COIL_ORCA_KEEP_GOING:-}" ]; then
      echo "(said, but should not be: $phrase)" >>"$ORCA_SPEECH"
      continue
    fi
    x_fail "after '$step_name' Orca was not to say '$phrase'; it said:
$(said_since_step)"
  done
}
# The utterances of one step may arrive over a while: the next step starts
# once Orca has been quiet for a moment.
quiet() {
  local size before
  size=$(wc -c <"$ORCA_SPEECH")
  sleep 0.5
  before=$size
  size=$(wc -c <"$ORCA_SPEECH")
  [ "$size" -eq "$before" ]
}
settle() {
  x_wait 10 quiet || true
}
