# The planner driven from its keyboard as a user drives it. Sourced after
# x_session.sh, with `window` the planner's window.
#
# The worked case, typed in English: each field reached by its label's mnemonic, its text
# selected and replaced. A 25.4 cm 4:3 panel of 1024 × 768 pixels, f = 31.5 cm
# at f/4, 335 cm from the lens to the screen (the two given set-up values of a
# new plan are the focal length and the lens to screen distance), a room of
# 300–450 cm, a 10,000 lm lamp; the transmissions and the gain keep their
# defaults.

# Replaces the text of the field whose label has the mnemonic key.
type_into_field() {
  xdo key --clearmodifiers "$1"
  xdo key ctrl+a
  xdo type --delay 15 "$2"
}

type_worked_case() {
  xdo windowactivate --sync "$window"
  type_into_field alt+d 25.4
  type_into_field alt+r 1024
  xdo key Tab
  xdo key ctrl+a
  xdo type --delay 15 768
  type_into_field alt+l 31.5
  type_into_field alt+b 4
  type_into_field alt+s 335
  type_into_field alt+o 300
  type_into_field alt+t 450
  type_into_field alt+m 10000
}

# Ctrl+Q on a changed plan and Discard in the unsaved-changes prompt, then
# waits for the planner to end (program_status holds its exit code).
quit_discarding_changes() {
  xdo key --clearmodifiers ctrl+q
  local prompt=""
  prompt_up() { prompt=$(xdotool search --onlyvisible --name '^Skarvel Planer$' 2>/dev/null | head -n1) && [[ -n $prompt ]]; }
  wait_until 20 "the unsaved-changes prompt" prompt_up
  # Save has the focus; Discard is the next button.
  xdo windowactivate --sync "$prompt"
  xdo key Tab space
  wait_for_program_end 20 "Ctrl+Q and Discard"
}
