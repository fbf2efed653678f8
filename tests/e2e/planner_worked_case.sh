# The planner's worked case typed into its window in English as a user types
# it: each field reached by its label's mnemonic, its text selected and
# replaced. A 25.4 cm 4:3 panel of 1024 × 768 pixels, f = 31.5 cm at f/4,
# 335 cm from the lens to the screen (the two given set-up values of a new
# plan are the focal length and the lens to screen distance), a room of
# 300–450 cm, a 10,000 lm lamp; the transmissions and the gain keep their
# defaults. Sourced after x_session.sh, with `window` the planner's window.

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
