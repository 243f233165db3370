;; Prints the phones Festival's HTS voice would say for each line given to lullabo_line: one
;; "seg" row per phone with its name, whether it is a vowel, its syllable and word, and its
;; full-context label; a "line" row before each line. No waveform is made here.
(voice_cmu_us_slt_arctic_hts)
(Parameter.set 'Synth_Method (lambda (utt) utt))
(define (lullabo_line text)
  (let ((utt (utt.synth (eval (list 'Utterance 'Text text)))))
    (format t "line\n")
    (mapcar
     (lambda (seg label)
       (format t "seg %s %s %s %s %s\n"
               (item.name seg)
               (item.feat seg "ph_vc")
               (item.feat seg "R:SylStructure.parent.id")
               (item.feat seg "R:SylStructure.parent.parent.id")
               label))
     (utt.relation.items utt 'Segment)
     (hts_dump_feats_string_list utt hts_feats_list))
    t))
